package com.harvail.zolk.api;

import java.util.Vector;

/** The result of adding a card to the Murmel card package. */
public final class CardRet extends CallbackRet {
    public String open_id;
    public String mu_card_list;
    public Vector<KVPair> extInfo = new Vector<>();
}
