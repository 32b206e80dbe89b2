package com.harvail.zolk.api;

/** What every result of the SDK holds. */
public abstract class CallbackRet {
    public static final int SUCCESS = 0;
    public static final int ERROR = -1;
    public static final int TULO_NOT_INSTALLED = 1004;
    public static final int MURMEL_NOT_INSTALLED = 2000;

    public int flag;
    public String desc;
    public int platform;
}
