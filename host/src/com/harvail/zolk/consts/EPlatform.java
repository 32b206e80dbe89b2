package com.harvail.zolk.consts;

/** A messaging service. */
public final class EPlatform extends Code {
    public static final int MURMEL = 1;
    public static final int TULO = 2;

    private EPlatform(int value) {
        super(value);
    }

    public static EPlatform getEnum(int value) {
        return new EPlatform(value);
    }
}
