package com.harvail.zolk.tulo.group;

/** A group in Tulo. */
public final class TuloGroupInfo {
    public String groupName;
    public String fingerMemo;
    public String memberNum;
    public String maxNum;
    public String ownerOpenid;
    public String unionid;
    public String zoneid;
    public String adminOpenids;
    public String groupOpenid;
    public String groupKey;
}
