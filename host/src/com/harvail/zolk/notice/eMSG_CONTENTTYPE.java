package com.harvail.zolk.notice;

import com.harvail.zolk.consts.Code;

/** What a notice is made of. */
public final class eMSG_CONTENTTYPE extends Code {
    private eMSG_CONTENTTYPE(int value) {
        super(value);
    }

    public static eMSG_CONTENTTYPE getEnum(int value) {
        return new eMSG_CONTENTTYPE(value);
    }
}
