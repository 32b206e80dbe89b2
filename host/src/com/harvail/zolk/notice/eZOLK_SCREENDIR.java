package com.harvail.zolk.notice;

import com.harvail.zolk.consts.Code;

/** The way the screen is held. */
public final class eZOLK_SCREENDIR extends Code {
    private eZOLK_SCREENDIR(int value) {
        super(value);
    }

    public static eZOLK_SCREENDIR getEnum(int value) {
        return new eZOLK_SCREENDIR(value);
    }
}
