/*
 * Carries a pair's header rows between the linked and the unlinked layout by removing rows from
 * the panel and adding new ones, so a row pointer taken earlier is dead afterwards. Link and
 * Unlink begin by taking the audio row out of the group it has to leave, and the outcome of that
 * removal is also the test whether there is anything to do.
 */
#include "ui/timeline/core/headers/HeaderPairRows.h"

#include "ui/timeline/core/TimelineStringIds.h"

HeaderPairRows::HeaderPairRows(TrackHeaderPanel& panel, Pair pair, TrackPaneBase* video, TrackPaneBase* audio)
    : m_panel(panel),
      m_video(video),
      m_audio(audio),
      m_videoGroup(pair == Pair::Main ? 0 : 2),
      m_audioGroup(pair == Pair::Main ? 1 : 3),
      m_videoCaption(pair == Pair::Main ? kStringMainVideoRow : kStringSecondVideoRow),
      m_audioCaption(pair == Pair::Main ? kStringMainAudioRow : kStringSecondAudioRow)
{
}

bool HeaderPairRows::Link()
{
    if (!m_panel.RemoveRow(m_audioGroup, m_audio))
        return false;
    // IsGroupOpen judges by the group's first row, so the state is read before ReplaceVideoRow
    // deletes the video row.
    const bool groupOpen = m_panel.IsGroupOpen(m_videoGroup);
    ReplaceVideoRow(groupOpen, true);
    AddAudioRow(m_videoGroup, !groupOpen);
    m_panel.SetGroupOpen(m_videoGroup, groupOpen);
    return true;
}

bool HeaderPairRows::Unlink(bool audioGroupOpen)
{
    if (!m_panel.RemoveRow(m_videoGroup, m_audio))
        return false;
    const bool groupOpen = m_panel.IsGroupOpen(m_videoGroup);
    AddAudioRow(m_audioGroup, !audioGroupOpen);
    ReplaceVideoRow(groupOpen, false);
    m_panel.SetGroupOpen(m_videoGroup, groupOpen);
    m_panel.SetGroupOpen(m_audioGroup, audioGroupOpen);
    return true;
}

void HeaderPairRows::MoveAudioRowLast()
{
    // In an unlinked pair the video's group holds no audio row, so RemoveRow fails and nothing
    // moves.
    if (m_panel.RemoveRow(m_videoGroup, m_audio))
        AddAudioRow(m_videoGroup, !m_panel.IsGroupOpen(m_videoGroup));
}

void HeaderPairRows::ReplaceVideoRow(bool groupOpen, bool linkShown)
{
    m_panel.RemoveRow(m_videoGroup, m_video);
    m_panel.InsertRowAt(0, m_videoGroup, m_video, true, m_videoCaption, true, linkShown, !groupOpen);
    m_panel.RefreshRow(m_videoGroup, m_video);
}

void HeaderPairRows::AddAudioRow(int group, bool latched)
{
    m_panel.AddRow(group, m_audio, true, m_audioCaption, true, false, latched);
    m_panel.RefreshRow(group, m_audio);
}
