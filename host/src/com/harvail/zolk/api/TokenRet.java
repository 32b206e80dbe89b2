package com.harvail.zolk.api;

/** One token of a login. Its value is a secret. */
public final class TokenRet {
    public int type;
    public String value;
    public long expiration;
}
