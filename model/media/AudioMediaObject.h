#pragma once
// The item media object on real decoded sound: the item's media as a list of pieces
// (a range of a source file with a gain ramp), edited by cuts, level ramps and media
// segments, and measured through the shared decoded levels of each file.
#include "model/media/ItemMediaObject.h"
#include "model/media/LevelEnvelope.h"

#include <memory>

class AudioMediaObject : public ItemMediaObject {
public:
    // Options: SourceTimes, the item's times are the source's own.
    enum : int { OptionSourceTimes = 0x1 };

    AudioMediaObject(const wxString& path, int options);

    std::shared_ptr<ItemMediaObject> MakeFresh() const override;

    int GetLevel(int64_t from, int64_t to) override;
    void FindPeak(int64_t* peakPosition, int64_t* peakEnd, int* value) override;
    double GetLevelFactor() override { return m_level; }
    bool HasLevels() override;
    // The item's own file, then the extra media paths.
    std::vector<wxString> LevelSourcePaths() const override;

    void RegisterUnder(int itemId) override;
    bool IsUpToDate() const override { return !changed; }
    bool BeginRebuild() override;
    void Reset() override;
    void Cut(int64_t from, int64_t to) override;
    void LevelRamp(int64_t from, int64_t to, double startLevel, double endLevel) override;
    void InsertMediaSegment(int64_t from, int64_t to, int64_t mediaIn, int64_t mediaOut, const wxString& path,
                            uint32_t segmentWord) override;
    bool TakesSourceTimesUnchanged() const override { return (m_options & OptionSourceTimes) != 0; }

    void SetLevel(double level) override { m_level = level; }
    void SetMix(double first, double second, double third) override { m_mix = {first, second, third}; }
    int Configure(const std::array<double, 15>& values) override;

    int GetItemId() const { return m_itemId; }
    // Total length of what the object plays.
    int64_t PlayedLength() const;

    struct Piece {
        int source = 0; // 0: the item's own file, n: extra media path n - 1
        int64_t sourceStart = 0;
        int64_t length = 0;
        double startGain = 1.0;
        double endGain = 1.0;
    };
    const std::vector<Piece>& Pieces() const { return m_pieces; }

    // Lets a test or a caller that already has the levels skip decoding.
    void SetSourceLevels(int source, std::shared_ptr<const LevelEnvelope> levels);

private:
    // Splits the piece that holds time inside it; returns the index of the piece that
    // starts at time (m_pieces.size() past the end).
    size_t SplitAt(int64_t time);
    const LevelEnvelope& LevelsOf(int source);

    wxString m_path;
    int m_options;
    int m_itemId = -1;
    double m_level = 1.0;
    std::array<double, 3> m_mix{1.0, 1.0, 1.0};
    std::array<double, 15> m_configuration{};
    std::vector<Piece> m_pieces;
    bool m_built = false;
    std::vector<std::shared_ptr<const LevelEnvelope>> m_levels; // by source
};
