package com.harvail.zolk.api;

import com.harvail.zolk.consts.Code;

/** The occasion of an advertisement. */
public final class eADType extends Code {
    private eADType(int value) {
        super(value);
    }

    public static eADType getEnum(int value) {
        return new eADType(value);
    }
}
