package com.harvail.zolk.api;

import com.harvail.zolk.consts.Code;

/** Where in Tulo something is shared. */
public final class eTuloScene extends Code {
    private eTuloScene(int value) {
        super(value);
    }

    public static eTuloScene getEnum(int value) {
        return new eTuloScene(value);
    }
}
