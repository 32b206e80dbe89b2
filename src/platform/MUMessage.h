#pragma once

// The content and the button of a message to a friend's game centre in Murmel.

#include <string>

#include "engine/java/Object.h"

namespace umbrine {

/// What a message shows.
class MUMessageTypeInfo {
public:
    explicit MUMessageTypeInfo(std::string mainUrl);
    virtual ~MUMessageTypeInfo();
    virtual jni::Object getJavaObject() const = 0;

protected:
    const std::string mainUrl_;
};

/// A message of text alone.
class TypeInfoText : public MUMessageTypeInfo {
public:
    TypeInfoText();
    ~TypeInfoText() override;
    jni::Object getJavaObject() const override;
};

/// A picture; its size is in pixels.
class TypeInfoImage : public MUMessageTypeInfo {
public:
    TypeInfoImage(std::string picUrl, int height, int width);
    ~TypeInfoImage() override;
    jni::Object getJavaObject() const override;

protected:
    const int mHeight_;
    const int mWidth_;
};

/// A video behind a still picture.
class TypeInfoVideo : public TypeInfoImage {
public:
    TypeInfoVideo(std::string picUrl, int height, int width, std::string mediaUrl);
    ~TypeInfoVideo() override;
    jni::Object getJavaObject() const override;

private:
    const std::string mMediaUrl_;
};

/// A link behind an icon.
class TypeInfoLink : public MUMessageTypeInfo {
public:
    TypeInfoLink(std::string iconUrl, std::string url);
    ~TypeInfoLink() override;
    jni::Object getJavaObject() const override;

private:
    const std::string mUrl_;
};

/// The button under a message.
class MUMessageButton {
public:
    explicit MUMessageButton(std::string name);
    virtual ~MUMessageButton();
    virtual jni::Object getJavaObject() const = 0;

protected:
    const std::string mName_;
};

/// Opens the game.
class ButtonApp : public MUMessageButton {
public:
    ButtonApp(std::string name, std::string messageExt);
    ~ButtonApp() override;
    jni::Object getJavaObject() const override;

private:
    const std::string mMessageExt_;
};

/// Opens a web page.
class ButtonWebview : public MUMessageButton {
public:
    ButtonWebview(std::string name, std::string url);
    ~ButtonWebview() override;
    jni::Object getJavaObject() const override;

private:
    const std::string mUrl_;
};

/// Shows a ranking.
class ButtonRankView : public MUMessageButton {
public:
    ButtonRankView(std::string name, std::string title, std::string rankViewButtonName,
                   std::string messageExt);
    ~ButtonRankView() override;
    jni::Object getJavaObject() const override;

private:
    const std::string mTitle_;
    const std::string mRankViewButtonName_;
    const std::string mMessageExt_;
};

}  // namespace umbrine
