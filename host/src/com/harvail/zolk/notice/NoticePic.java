package com.harvail.zolk.notice;

/** A picture of a notice. */
public final class NoticePic {
    public eZOLK_SCREENDIR mScreenDir;
    public String mPicUrl;
    public String mPicHash;
}
