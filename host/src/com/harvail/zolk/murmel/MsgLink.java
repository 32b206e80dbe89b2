package com.harvail.zolk.murmel;

/** A link behind an icon. */
public final class MsgLink extends MsgBase {
    public String mIconUrl;
    public String mUrl;

    public void setmIconUrl(String value) {
        mIconUrl = value;
    }

    public void setmUrl(String value) {
        mUrl = value;
    }
}
