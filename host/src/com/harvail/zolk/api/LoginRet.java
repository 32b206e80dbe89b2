package com.harvail.zolk.api;

import java.util.Vector;

/** The result of a login. */
public final class LoginRet extends CallbackRet {
    public String open_id;
    public Vector<TokenRet> token = new Vector<>();
    public String user_id;
    public String pf;
    public String pf_key;
}
