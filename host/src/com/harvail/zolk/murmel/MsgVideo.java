package com.harvail.zolk.murmel;

/** A video behind a still picture. */
public final class MsgVideo extends MsgImage {
    public String mMediaUrl;

    public void setmMediaUrl(String value) {
        mMediaUrl = value;
    }
}
