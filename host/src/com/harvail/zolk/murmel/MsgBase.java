package com.harvail.zolk.murmel;

/** What a message to a friend's game centre shows. */
public abstract class MsgBase {}
