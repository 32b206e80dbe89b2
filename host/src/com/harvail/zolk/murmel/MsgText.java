package com.harvail.zolk.murmel;

/** A message of text alone. */
public final class MsgText extends MsgBase {}
