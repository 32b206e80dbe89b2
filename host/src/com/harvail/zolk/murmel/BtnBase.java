package com.harvail.zolk.murmel;

/** The button under a message to a friend's game centre. */
public abstract class BtnBase {
    public String mName;

    public void setmName(String value) {
        mName = value;
    }
}
