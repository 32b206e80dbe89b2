package com.harvail.zolk.api;

import java.util.Vector;

/** The result of a query for friends or for people nearby. */
public final class RelationRet extends CallbackRet {
    public Vector<PersonInfo> persons = new Vector<>();
}
