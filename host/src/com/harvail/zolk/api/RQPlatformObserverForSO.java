package com.harvail.zolk.api;

/** Reports logins, shares, wake-ups and social queries to the game library. */
public final class RQPlatformObserverForSO {
    private RQPlatformObserverForSO() {}

    public static native void OnLoginNotify(LoginRet result);
    public static native void OnShareNotify(ShareRet result);
    public static native void OnWakeupNotify(WakeupRet result);
    public static native void OnAddMUCardNotify(CardRet result);
    public static native void OnRelationNotify(RelationRet result);
    public static native void OnLocationNotify(RelationRet result);
    public static native void OnLocationGotNotify(LocationRet result);
    public static native void OnFeedbackNotify(int flag, String desc);
    public static native String OnCrashExtMessageNotify();
    public static native byte[] OnCrashExtDataNotify();
}
