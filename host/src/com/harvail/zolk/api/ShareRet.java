package com.harvail.zolk.api;

/** The result of a share. */
public final class ShareRet extends CallbackRet { public String extInfo; }
