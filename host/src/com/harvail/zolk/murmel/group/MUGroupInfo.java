package com.harvail.zolk.murmel.group;

/** A group in Murmel. */
public final class MUGroupInfo {
    public String openIdList;
    public String memberNum;
    public String chatRoomURL;
}
