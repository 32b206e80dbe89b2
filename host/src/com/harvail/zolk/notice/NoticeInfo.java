package com.harvail.zolk.notice;

import java.util.Vector;

/** One notice of the SDK's notice service. */
public final class NoticeInfo {
    public String mNoticeId;
    public String mOpenId;
    public String mNoticeUrl;
    public eMSG_NOTICETYPE mNoticeType;
    public String mNoticeScene;
    public String mNoticeStartTime;
    public String mNoticeEndTime;
    public eMSG_CONTENTTYPE mNoticeContentType;
    public String mNoticeOrder;
    public String mNoticeContentWebUrl;
    public Vector<NoticePic> mNoticePics = new Vector<>();
    public String mNoticeTitle;
    public String mNoticeContent;
}
