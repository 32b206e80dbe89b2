package com.harvail.zolk.api;

/** A local notification to schedule. */
public final class LocalMessage {
    public int type;
    public int action_type;
    public int icon_type;
    public int lights;
    public int ring;
    public int vibrate;
    public int style_id;
    public long builderId;
    public String content;
    public String custom_content;
    public String activity;
    public String packageDownloadUrl;
    public String packageName;
    public String icon_res;
    public String date;
    public String hour;
    public String intent;
    public String min;
    public String title;
    public String url;
    public String ring_raw;
    public String small_icon;

    public void setType(int value) {
        type = value;
    }

    public void setAction_type(int value) {
        action_type = value;
    }

    public void setIcon_type(int value) {
        icon_type = value;
    }

    public void setLights(int value) {
        lights = value;
    }

    public void setRing(int value) {
        ring = value;
    }

    public void setVibrate(int value) {
        vibrate = value;
    }

    public void setStyle_id(int value) {
        style_id = value;
    }

    public void setBuilderId(long value) {
        builderId = value;
    }

    public void setContent(String value) {
        content = value;
    }

    public void setCustom_content(String value) {
        custom_content = value;
    }

    public void setActivity(String value) {
        activity = value;
    }

    public void setPackageDownloadUrl(String value) {
        packageDownloadUrl = value;
    }

    public void setPackageName(String value) {
        packageName = value;
    }

    public void setIcon_res(String value) {
        icon_res = value;
    }

    public void setDate(String value) {
        date = value;
    }

    public void setHour(String value) {
        hour = value;
    }

    public void setIntent(String value) {
        intent = value;
    }

    public void setMin(String value) {
        min = value;
    }

    public void setTitle(String value) {
        title = value;
    }

    public void setUrl(String value) {
        url = value;
    }

    public void setRing_raw(String value) {
        ring_raw = value;
    }

    public void setSmall_icon(String value) {
        small_icon = value;
    }
}
