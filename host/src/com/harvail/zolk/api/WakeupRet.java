package com.harvail.zolk.api;

import java.util.Vector;

/** Another application has woken the game. */
public final class WakeupRet extends CallbackRet {
    public String media_tag_name;
    public String open_id;
    public String lang;
    public String country;
    public String messageExt;
    public Vector<KVPair> extInfo = new Vector<>();
}
