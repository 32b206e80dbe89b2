package com.harvail.zolk.api;

import com.harvail.zolk.consts.Code;

/** Where in Murmel something is shared. */
public final class eMurmelScene extends Code {
    private eMurmelScene(int value) {
        super(value);
    }

    public static eMurmelScene getEnum(int value) {
        return new eMurmelScene(value);
    }
}
