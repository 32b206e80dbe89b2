package com.harvail.zolk.murmel;

/** Opens a web page. */
public final class BtnWeb extends BtnBase {
    public String mUrl;

    public void setmUrl(String value) {
        mUrl = value;
    }
}
