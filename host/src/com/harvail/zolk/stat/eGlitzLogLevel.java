package com.harvail.zolk.stat;

import com.harvail.zolk.consts.Code;

/** The weight of a line for the crash reporter. */
public final class eGlitzLogLevel extends Code {
    private eGlitzLogLevel(int value) {
        super(value);
    }

    public static eGlitzLogLevel getEnum(int value) {
        return new eGlitzLogLevel(value);
    }
}
