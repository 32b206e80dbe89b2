package com.harvail.zolk.consts;

/** A number with a type. Any number is allowed, so that none is lost on its way through. */
public abstract class Code {
    public final int value;

    protected Code(int value) {
        this.value = value;
    }

    public int val() {
        return value;
    }
}
