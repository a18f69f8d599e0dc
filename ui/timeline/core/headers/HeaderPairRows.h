#pragma once
// Moves the header rows of a video track and the audio track that follows it when
// the pair is linked or unlinked. While linked, the audio row sits in the video's
// group, so that opening and closing the group takes both tracks along; unlinked, it
// has a group of its own. The video row carries the link icon only while linked.
#include "ui/timeline/core/headers/TrackHeaderPanel.h"

class HeaderPairRows {
public:
    enum class Pair { Main, Second };

    HeaderPairRows(TrackHeaderPanel& panel, Pair pair, TrackPaneBase* video, TrackPaneBase* audio);

    // Puts the audio row under the video row in the video's group; the group keeps its
    // open state, which the audio track now shares. False when the pair was linked.
    bool Link();
    // Gives the audio row its own group again, open as audioGroupOpen says; the video's
    // group keeps its open state. False when the pair was not linked.
    bool Unlink(bool audioGroupOpen);
    // While linked, moves the audio row to the end of the video's group, after rows
    // added since (the object lanes').
    void MoveAudioRowLast();

    int GetVideoGroup() const { return m_videoGroup; }
    int GetAudioGroup() const { return m_audioGroup; }

private:
    // The video row again at the top of its group, as closed or open as the group.
    void ReplaceVideoRow(bool groupOpen, bool linkShown);
    void AddAudioRow(int group, bool latched);

    TrackHeaderPanel& m_panel;
    TrackPaneBase* m_video;
    TrackPaneBase* m_audio;
    int m_videoGroup;
    int m_audioGroup;
    int m_videoCaption;
    int m_audioCaption;
};
