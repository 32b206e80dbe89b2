package com.harvail.zolk.api;

/** Reports advertisement events to the game library. */
public final class RQADObserverForSO {
    private RQADObserverForSO() {}

    public static native void OnADNotify(ADRet result);
    public static native void OnADBackPressedNotify(ADRet result);
}
