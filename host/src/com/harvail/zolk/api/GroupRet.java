package com.harvail.zolk.api;

import com.harvail.zolk.murmel.group.MUGroupInfo;
import com.harvail.zolk.tulo.group.TuloGroupInfo;

/** The result of a group operation. */
public final class GroupRet extends CallbackRet {
    public int errorCode;
    public TuloGroupInfo tuloGroupInfo = new TuloGroupInfo();
    public MUGroupInfo muGroupInfo = new MUGroupInfo();

    public TuloGroupInfo getTuloGroupInfo() {
        return tuloGroupInfo;
    }

    public MUGroupInfo getMUGroupInfo() {
        return muGroupInfo;
    }
}
