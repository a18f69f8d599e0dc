/*
 * Builds summary text piece by piece: each call appends to the caller's string and returns the
 * same object, so a label, its value and the line end can be chained in reading order. The source
 * getters read the job afresh on each call and give 0 without one. The size and rate lines turn
 * such zeros into an unknown text.
 */
#include "ui/wizards/core/SummaryLines.h"

#include "document/settings/CodecSettings.h"
#include "document/settings/OutputFormatRecord.h"
#include "document/output/OutputSize.h"
#include "document/output/ProductionEngine.h"
#include "resources/StringTable.h"
#include "ui/wizards/core/SummaryStringIds.h"

SummaryLines& SummaryLines::Label(int stringId)
{
    m_text += LoadResourceString(stringId);
    return *this;
}

SummaryLines& SummaryLines::Text(const wxString& text)
{
    m_text += text;
    return *this;
}

SummaryLines& SummaryLines::String(int stringId)
{
    return Label(stringId);
}

SummaryLines& SummaryLines::End()
{
    m_text += Summary::LineEnd;
    return *this;
}

SummaryLines& SummaryLines::YesNo(bool flag)
{
    return String(flag ? SummaryText::Yes : SummaryText::No);
}

SummaryLines& SummaryLines::SizeLine(const OutputFormatRecord& format)
{
    int width = 0, height = 0;
    ComputeOutputSize(format, m_job, &width, &height);
    // With the project's size known, the size its pictures come out at in that box.
    const FrameSize source{SourceWidth(), SourceHeight()};
    // The size computed above stands only while the source size is unknown; otherwise the fitted
    // size replaces both sides.
    if (source.width > 0 && source.height > 0) {
        const FrameSize fitted = FitToOutputBox(format, source);
        width = fitted.width;
        height = fitted.height;
    }
    Label(SummaryText::SizeLabel).Text(Summary::SizeSeparator);
    if (width == 0 || height == 0)
        return String(SummaryText::SizeUnknown).End();
    return Text(wxString::Format(Summary::SizeFormat, width, height)).End();
}

SummaryLines& SummaryLines::RateLine(double rate)
{
    Label(SummaryText::RateLabel).Text(Summary::LabelSeparator);
    if (rate == 0)
        return String(SummaryText::Unknown).End();
    return Text(wxString::Format(Summary::RateFormat, rate)).End();
}

int SummaryLines::SourceWidth() const
{
    int width = 0, height = 0;
    // Without a job both sides stay 0, which SizeLine takes as an unknown source size.
    if (m_job)
        m_job->GetFrameSize(&width, &height);
    return width;
}

int SummaryLines::SourceHeight() const
{
    int width = 0, height = 0;
    if (m_job)
        m_job->GetFrameSize(&width, &height);
    return height;
}

double SummaryLines::SourceRate() const
{
    return m_job ? m_job->GetFrameRate() : 0.0;
}

int SummaryLines::SourceDepth() const
{
    return m_job ? m_job->ComputeOutputGeometry().depth : 0;
}

uint32_t WholeRate(const CodecSettings& rate)
{
    // Integer division drops the fraction: 30000 over 1001 gives 29 here, while ExactRate gives
    // about 29.97.
    return rate.divisor == 0 ? 0 : rate.rate / rate.divisor;
}

double ExactRate(const CodecSettings& rate)
{
    return rate.divisor == 0 ? 0.0 : static_cast<double>(rate.rate) / rate.divisor;
}
