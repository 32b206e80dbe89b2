package com.harvail.zolk.tulo;

import com.harvail.zolk.consts.Code;

/** An optional feature of Tulo. */
public final class ApiName extends Code {
    private ApiName(int value) {
        super(value);
    }

    public static ApiName getEnum(int value) {
        return new ApiName(value);
    }
}
