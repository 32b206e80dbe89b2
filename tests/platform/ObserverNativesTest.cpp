// The way from the SDK's result objects to the observers.

#include <fmt/format.h>

#include "platform/RQPlatform.h"
#include "support/BridgeTest.h"

namespace umbrine {
namespace {

/// Writes down what it hears, leaving out empty texts.
class Recorder : public RQPlatformObserver,
                 public RQADObserver,
                 public RQGroupObserver,
                 public RQRealNameAuthObserver,
                 public RQSaveUpdateObserver {
public:
    // Empties the record as it is read, so that each check sees only what was heard since the last
    // one.
    std::string Take() { return std::exchange(heard_, {}); }

    // The tokens follow the record's own fields, each as type, value and expiration. A login
    // without tokens therefore ends at pf_key.
    void OnLoginNotify(loginRet_& r) override {
        Note("login", r.flag, r.desc, r.platform, r.open_id, r.user_id, r.pf, r.pf_key);
        for (const auto& token : r.token) Note(token.type, token.value, token.expiration);
    }
    void OnShareNotify(ShareRet& r) override {
        Note("share", r.platform, r.flag, r.desc, r.extInfo);
    }
    void OnWakeupNotify(WakeupRet& r) override {
        Note("wakeup", r.flag, r.platform, r.media_tag_name, r.open_id, r.desc, r.lang, r.country,
             r.messageExt);
        for (const auto& [key, value] : r.extInfo) Note(key, value);
    }
    void OnAddMUCardNotify(CardRet& r) override {
        Note("card", r.platform, r.flag, r.desc, r.open_id, r.mu_card_list);
        for (const auto& [key, value] : r.extInfo) Note(key, value);
    }
    // Friends and nearby people arrive in the same type, so only the leading word shows which of
    // the two methods was called.
    void OnRelationNotify(RelationRet& r) override { NotePeople("friends", r); }
    void OnLocationNotify(RelationRet& r) override { NotePeople("nearby", r); }
    void OnLocationGotNotify(LocationRet& r) override {
        Note("place", r.flag, r.desc, r.longitude, r.latitude);
    }
    void OnFeedbackNotify(int flag, const std::string& desc) override {
        Note("feedback", flag, desc);
    }
    // An empty text here and a null pointer below are the two ways to have nothing to add to a
    // crash report; CrashTextsAreNullUnlessTheObserverHasSome expects Java to get null for both.
    std::string OnCrashExtMessageNotify() override { return ""; }
    const char* OnCrashExtDataNotify() override { return nullptr; }

    void OnADNotify(ADRet& r) override { Note("ad", r.viewTag, r.scene); }
    void OnADBackPressedNotify(ADRet& r) override { Note("back", r.viewTag, r.scene); }

    void OnQueryGroupInfoNotify(GroupRet& r) override { NoteGroup("info", r); }
    void OnBindGroupNotify(GroupRet& r) override { NoteGroup("bind", r); }
    void OnUnbindGroupNotify(GroupRet& r) override { NoteGroup("unbind", r); }
    void OnQueryGroupKeyNotify(GroupRet& r) override { NoteGroup("key", r); }
    void OnJoinMUGroupNotify(GroupRet& r) override { NoteGroup("join", r); }
    void OnCreateMUGroupNotify(GroupRet& r) override { NoteGroup("create", r); }

    void OnRealNameAuthNotify(RealNameAuthRet& r) override {
        Note("name", r.platform, r.flag, r.errorCode, r.desc);
    }

    void OnCheckNeedUpdateInfo(int32_t size, const std::string& feature, int32_t patch, int status,
                               const std::string& url, int method) override {
        Note("update", size, feature, patch, status, url, method);
    }
    // Progress and state changes share the word "app" and differ in what follows: two numbers
    // here, two numbers and a text there.
    void OnDownloadAppProgressChanged(int32_t received, int32_t total) override {
        Note("app", received, total);
    }
    void OnDownloadAppStateChanged(int state, int error, const std::string& text) override {
        Note("app", state, error, text);
    }
    void OnDownloadVurtProgressChanged(const std::string& url, int32_t received,
                                       int32_t total) override {
        Note("vurt", url, received, total);
    }
    void OnDownloadVurtStateChanged(const std::string& url, int state, int error,
                                    const std::string& text) override {
        Note("vurt", url, state, error, text);
    }

private:
    // Appends one value as a word. Enums are written as their numbers. An empty text adds neither
    // a word nor a space, but 0 and false are kept, which is why "bind 4 9 0 desc" shows its
    // platform 0.
    template <class T>
    void NoteOne(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            NoteOne(static_cast<int>(value));
        } else if (const std::string word = fmt::format("{}", value); !word.empty()) {
            heard_ += (heard_.empty() ? "" : " ") + word;
        }
    }
    // The fold over the comma runs from left to right, so the words stand in the order of the
    // arguments.
    void Note(const auto&... values) { (NoteOne(values), ...); }

    void NotePeople(const char* event, const RelationRet& r) {
        Note(event, r.flag, r.desc);
        for (const PersonInfo& p : r.persons) {
            Note(p.nickName, p.openId, p.gender, p.pictureSmall, p.pictureMiddle, p.pictureLarge,
                 p.province, p.city, p.isFriend, p.distance, p.lang, p.country, p.gpsCity);
        }
    }
    // Notes both groups whatever the platform is. The fields of the group that was not filled are
    // empty and leave no word, so a native that filled the wrong one, or both, would be noticed.
    void NoteGroup(const char* event, const GroupRet& r) {
        const TuloGroupInfo& t = r.tuloGroupInfo;
        const MUGroupInfo& m = r.muGroupInfo;
        Note(event, r.flag, r.errorCode, r.platform, r.desc);
        Note(t.groupName, t.fingerMemo, t.memberNum, t.maxNum, t.ownerOpenid, t.unionid, t.zoneid,
             t.adminOpenids, t.groupOpenid, t.groupKey);
        Note(m.openIdList, m.memberNum, m.chatRoomURL);
    }

    std::string heard_;
};

// One native, the exact text the Recorder should then hold, and the changes to the native's
// default arguments, written as name=value.
struct Report {
    std::string native;
    std::string heard;
    std::vector<std::string> overrides;
};

// Ends in a space because isFriend, the next value, is appended directly.
const std::string kPerson =
    "nickName openId gender pictureSmall pictureMiddle pictureLarge province city ";

// Arguments carry their place as in t2 or 4, and the large negative numbers do so too: the third
// argument of OnCheckNeedUpdateInfo is -2147483648 + 3 = -2147483645. For a list, an override
// gives its length, so "token=0" is a login without tokens and "extInfo=2" yields two pairs.
// OnQueryGroupInfoNotify has two rows because the platform decides which group is filled: 8 gives
// the MU group, 2 the Tulo group.
const Report kReports[] = {
    {"OnLoginNotify", "login 4 desc 8 open_id user_id pf pf_key 4 value -2147483638"},
    {"OnLoginNotify", "login 4 8 open_id user_id pf pf_key", {"desc=null", "token=0"}},
    {"OnShareNotify", "share 8 4 desc extInfo"},
    {"OnWakeupNotify", "wakeup 4 8 media_tag_name open_id desc lang country messageExt key value"},
    {"OnAddMUCardNotify", "card 8 4 desc open_id mu_card_list key value key value", {"extInfo=2"}},
    {"OnRelationNotify",
     "friends 4 desc " + kPerson + "true -8 lang country gpsCity",
     {"isFriend=true"}},
    {"OnLocationNotify", "nearby 4 desc " + kPerson + "false -8"},
    {"OnLocationGotNotify", "place 4 desc 9.5 8.5"},
    {"OnFeedbackNotify", "feedback 1 t2"},
    {"OnADNotify", "ad viewTag 5"},
    {"OnADBackPressedNotify", "back viewTag 5"},
    {"OnBindGroupNotify", "bind 4 9 0 desc"},
    {"OnUnbindGroupNotify", "unbind 4 9 0 desc"},
    {"OnQueryTuloGroupKeyNotify", "key 4 9 0 desc groupOpenid groupKey"},
    {"OnQueryGroupInfoNotify", "info 4 9 8 desc openIdList memberNum chatRoomURL"},
    {"OnQueryGroupInfoNotify",
     "info 4 9 2 desc groupName fingerMemo memberNum maxNum ownerOpenid unionid zoneid "
     "adminOpenids groupOpenid groupKey",
     {"platform=2"}},
    {"OnJoinMUGroupNotify", "join 4 9 0 desc openIdList memberNum chatRoomURL"},
    {"OnCreateMUGroupNotify", "create 4 9 0 desc openIdList memberNum chatRoomURL"},
    {"OnRealNameAuthNotify", "name 8 4 9 desc"},
    {"OnCheckNeedUpdateInfo", "update -2147483647 t2 -2147483645 4 t5 6"},
    {"OnDownloadAppProgressChanged", "app -2147483647 -2147483646"},
    {"OnDownloadAppStateChanged", "app 1 2 t3"},
    {"OnDownloadVurtProgressChanged", "vurt t1 -2147483646 -2147483645"},
    {"OnDownloadVurtStateChanged", "vurt t1 2 3 t4"},
};

class ObserverNativesTest : public BridgeTest {
protected:
    // Observers and waiting results must not pass from one test to the next.
    // OnlyAWakeupAndALoginWaitForAnObserverOneAtATime in particular relies on starting with no
    // observer.
    ObserverNativesTest() { Sdk().ResetObservers(); }

    Recorder recorder_;
};

// One recorder plays all five observers, so a result that goes to the wrong method is heard under
// the wrong word instead of being lost.
TEST_F(ObserverNativesTest, EveryResultReachesItsObserverWhole) {
    Sdk().RQSetObserver(&recorder_);
    Sdk().RQSetADObserver(&recorder_);
    Sdk().RQSetGroupObserver(&recorder_);
    Sdk().RQSetRealNameAuthObserver(&recorder_);
    Sdk().RQSetSaveUpdateObserver(&recorder_);
    for (const auto& [native, heard, overrides] : kReports) {
        Native(native, overrides);
        EXPECT_EQ(recorder_.Take(), heard) << native;
    }
}

// The distance arrives as a floating-point number and leaves as an int. The fraction is dropped
// towards zero, NaN becomes 0 and larger values stop at the limits. A plain C++ cast would be
// undefined for the last four cases.
TEST_F(ObserverNativesTest, ADistanceOutsideTheRangeOfAnIntIsCutToIt) {
    Sdk().RQSetObserver(&recorder_);
    const std::pair<const char*, const char*> cases[] = {{"2.9", "2"},
                                                         {"-2.9", "-2"},
                                                         {"NaN", "0"},
                                                         {"1e20", "2147483647"},
                                                         {"Infinity", "2147483647"},
                                                         {"-Infinity", "-2147483648"}};
    for (const auto& [distance, heard] : cases) {
        Native("OnRelationNotify", {fmt::format("distance={}", distance)});
        EXPECT_EQ(recorder_.Take(),
                  fmt::format("friends 4 desc {}false {} lang country gpsCity", kPerson, heard))
            << distance;
    }
}

// Every report is sent while nobody listens. Only a wakeup and a login are kept, and each
// registration hands over one of them, the wakeup first. kReports has two login rows, yet one
// login is heard and the third registration hears nothing, so logins do not queue up.
TEST_F(ObserverNativesTest, OnlyAWakeupAndALoginWaitForAnObserverOneAtATime) {
    for (const Report& report : kReports) Native(report.native, {"value=s3cret"});
    // Setting no observer must not use up a waiting result.
    Sdk().RQSetObserver(nullptr);

    Sdk().RQSetObserver(&recorder_);
    EXPECT_EQ(recorder_.Take(),
              "wakeup 4 8 media_tag_name open_id desc lang country messageExt key s3cret");
    Sdk().RQSetObserver(&recorder_);
    EXPECT_EQ(recorder_.Take(), "login 4 desc 8 open_id user_id pf pf_key 4 s3cret -2147483638");
    Sdk().RQSetObserver(&recorder_);
    EXPECT_EQ(recorder_.Take(), "");
}

// The login is sent before there is an observer, so that it takes the delayed path, which writes
// to the log. The line may show the token's type, 4, but its value must appear nowhere.
TEST_F(ObserverNativesTest, ATokenIsLoggedByItsTypeAlone) {
    Native("OnLoginNotify", {"value=s3cret"});
    Sdk().RQSetObserver(&recorder_);
    EXPECT_EQ(Logged("login delay notify type:4"), 1);
    EXPECT_EQ(Logged("s3cret"), 0);
}

TEST_F(ObserverNativesTest, CrashTextsAreNullUnlessTheObserverHasSome) {
    // The list's type is spelled out because nullptr and &recorder_ have no common type to deduce.
    // The first round has no observer, the second one without any crash text.
    for (RQPlatformObserver* observer : std::initializer_list<Recorder*>{nullptr, &recorder_}) {
        Sdk().RQSetObserver(observer);
        EXPECT_EQ(Native("OnCrashExtMessageNotify"), "null");
        EXPECT_EQ(Native("OnCrashExtDataNotify"), "null");
    }
    // With 1 the native registers the game's own observer in place of the recorder, and that one
    // does supply both texts.
    Native("setObserver", {"t1=1"});
    EXPECT_EQ(Native("OnCrashExtMessageNotify"), "new jni update extra jni crash log now!");
    // The data reaches Java as a byte array, so the expected text is the list of its byte values
    // in brackets.
    EXPECT_EQ(Native("OnCrashExtDataNotify"),
              fmt::format("[{}]", fmt::join(jni::bytesOf("OnCrashExtDataNotify CPP"), ",")));
}

// The argument 0 asks for no observer, and the recorder must stay registered all the same. The
// other three natives take no such choice here and must each leave an observer in place.
TEST_F(ObserverNativesTest, JavaCanRegisterTheGamesObserversButNotRemoveOne) {
    Sdk().RQSetObserver(&recorder_);
    Native("setObserver", {"t1=0"});
    EXPECT_EQ(Sdk().GetObserver(), &recorder_);

    Native("RQSetADObserver");
    Native("RQSetRealNameAuthObserver");
    Native("RQSetSaveUpdateObserver");
    EXPECT_TRUE(Sdk().GetADObserver());
    EXPECT_TRUE(Sdk().GetRealNameAuthObserver());
    EXPECT_TRUE(Sdk().GetSaveUpdateObserver());
}

}  // namespace
}  // namespace umbrine
