package com.harvail.zolk.murmel;

/** Shows a ranking. */
public final class BtnRank extends BtnBase {
    public String mTitle;
    public String mRankViewButtonName;
    public String mMessageExt;

    public void setmTitle(String value) {
        mTitle = value;
    }

    public void setmRankViewButtonName(String value) {
        mRankViewButtonName = value;
    }

    public void setmMessageExt(String value) {
        mMessageExt = value;
    }
}
