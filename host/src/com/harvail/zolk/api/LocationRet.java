package com.harvail.zolk.api;

/** Where the player is. */
public final class LocationRet extends CallbackRet {
    public double longitude;
    public double latitude;
}
