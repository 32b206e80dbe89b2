package com.harvail.zolk.api;

/** A named text. */
public final class KVPair {
    public String key;
    public String value;
}
