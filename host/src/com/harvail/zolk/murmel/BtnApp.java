package com.harvail.zolk.murmel;

/** Opens the game. */
public final class BtnApp extends BtnBase {
    public String mMessageExt;

    public void setmMessageExt(String value) {
        mMessageExt = value;
    }
}
