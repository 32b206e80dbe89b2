package com.harvail.zolk.api;

/** Something the player did with an advertisement. */
public final class ADRet {
    public String viewTag;
    public eADType scene;
}
