package com.harvail.zolk.api;

/** Reports the results of group operations to the game library. */
public final class RQGroupObserverForSO {
    private RQGroupObserverForSO() {}

    public static native void OnBindGroupNotify(GroupRet result);
    public static native void OnUnbindGroupNotify(GroupRet result);
    public static native void OnQueryTuloGroupKeyNotify(GroupRet result);
    public static native void OnQueryGroupInfoNotify(GroupRet result);
    public static native void OnJoinMUGroupNotify(GroupRet result);
    public static native void OnCreateMUGroupNotify(GroupRet result);
}
