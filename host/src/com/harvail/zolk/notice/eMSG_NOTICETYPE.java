package com.harvail.zolk.notice;

import com.harvail.zolk.consts.Code;

/** The way a notice is shown. */
public final class eMSG_NOTICETYPE extends Code {
    private eMSG_NOTICETYPE(int value) {
        super(value);
    }

    public static eMSG_NOTICETYPE getEnum(int value) {
        return new eMSG_NOTICETYPE(value);
    }
}
