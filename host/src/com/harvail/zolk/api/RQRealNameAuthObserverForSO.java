package com.harvail.zolk.api;

/** Reports the real-name check to the game library. */
public final class RQRealNameAuthObserverForSO {
    private RQRealNameAuthObserverForSO() {}

    public static native void OnRealNameAuthNotify(RealNameAuthRet result);
}
