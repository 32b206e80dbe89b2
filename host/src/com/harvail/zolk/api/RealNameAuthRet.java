package com.harvail.zolk.api;

/** The result of the real-name check. */
public final class RealNameAuthRet extends CallbackRet { public int errorCode; }
