package com.harvail.zolk.vurt.autoupdate;

/** Reports the application's update of itself to the game library. */
public final class RQSaveUpdateObserverNative {
    private RQSaveUpdateObserverNative() {}

    public static native void OnCheckNeedUpdateInfo(
        long newApkSize, String newFeature, long patchSize, int status, String url, int method);
    public static native void OnDownloadAppProgressChanged(long received, long total);
    public static native void OnDownloadAppStateChanged(int state, int errorCode, String errorMsg);
    public static native void OnDownloadVurtProgressChanged(String url, long received, long total);
    public static native void OnDownloadVurtStateChanged(
        String url, int state, int errorCode, String errorMsg);
}
