// The text-engine objects the table's text is made with: a text range, character and
// paragraph features, a font and an application paint. Each holds one counted reference
// and throws ATE::Exception when the host refuses a call.
#pragma once

#include "CountedRef.h"
#include "TableauSuites.h"

#include <string>

namespace ATE {

struct FontTraits {
    static const ATEFontSuite* suite() { return sFont; }
};
struct PaintTraits {
    static const ATEApplicationPaintSuite* suite() { return sApplicationPaint; }
};
struct CharFeaturesTraits {
    static const ATECharFeaturesSuite* suite() { return sCharFeatures; }
};
struct ParaFeaturesTraits {
    static const ATEParaFeaturesSuite* suite() { return sParaFeatures; }
};
struct TextRangeTraits {
    static const ATETextRangeSuite* suite() { return sTextRange; }
};

class IFont : public CountedRef<FontRef, FontTraits> {
public:
    using CountedRef::CountedRef;
};

class IApplicationPaint : public CountedRef<ApplicationPaintRef, PaintTraits> {
public:
    using CountedRef::CountedRef;
};

class ICharFeatures : public CountedRef<CharFeaturesRef, CharFeaturesTraits> {
public:
    // An empty set: every feature unassigned.
    ICharFeatures();
    void SetFillColor(const IApplicationPaint& paint);
    void SetTracking(ai_int32 tracking);
    void SetFontSize(AIReal size);
    void SetFont(const IFont& font);
};

class IParaFeatures : public CountedRef<ParaFeaturesRef, ParaFeaturesTraits> {
public:
    // An empty set: every feature unassigned.
    IParaFeatures();
    void SetLeadingType(ATELeadingType type);
    void SetStartIndent(AIReal indent);
    void SetFirstLineIndent(AIReal indent);
    void SetJustification(ATEParagraphJustification justification);
};

class ITextRange : public CountedRef<TextRangeRef, TextRangeTraits> {
public:
    using CountedRef::CountedRef;
    void Remove();
    void SetLocalCharFeatures(const ICharFeatures& features);
    void SetLocalParaFeatures(const IParaFeatures& features);
    // `length` -1: up to the 0 that ends the text.
    void InsertAfter(const ASUnicode* text, ai_int32 length = -1);
    // The range's text.
    std::u16string GetContents() const;
};

// The calls themselves, where the table's texts are made: a frame makes a dozen of them, and a
// large table ten thousand frames at each rebuild.
inline ICharFeatures::ICharFeatures()
{
    Check(sCharFeatures->Initialize(&ref_));
}

inline void ICharFeatures::SetFillColor(const IApplicationPaint& paint)
{
    Check(sCharFeatures->SetFillColor(ref_, paint.GetRef()));
}

inline void ICharFeatures::SetTracking(ai_int32 tracking)
{
    Check(sCharFeatures->SetTracking(ref_, tracking));
}

inline void ICharFeatures::SetFontSize(AIReal size)
{
    Check(sCharFeatures->SetFontSize(ref_, size));
}

inline void ICharFeatures::SetFont(const IFont& font)
{
    Check(sCharFeatures->SetFont(ref_, font.GetRef()));
}

inline IParaFeatures::IParaFeatures()
{
    Check(sParaFeatures->Initialize(&ref_));
}

inline void IParaFeatures::SetLeadingType(ATELeadingType type)
{
    Check(sParaFeatures->SetLeadingType(ref_, type));
}

inline void IParaFeatures::SetStartIndent(AIReal indent)
{
    Check(sParaFeatures->SetStartIndent(ref_, indent));
}

inline void IParaFeatures::SetFirstLineIndent(AIReal indent)
{
    Check(sParaFeatures->SetFirstLineIndent(ref_, indent));
}

inline void IParaFeatures::SetJustification(ATEParagraphJustification justification)
{
    Check(sParaFeatures->SetJustification(ref_, justification));
}

inline void ITextRange::Remove()
{
    Check(sTextRange->Remove(ref_));
}

inline void ITextRange::SetLocalCharFeatures(const ICharFeatures& features)
{
    Check(sTextRange->SetLocalCharFeatures(ref_, features.GetRef()));
}

inline void ITextRange::SetLocalParaFeatures(const IParaFeatures& features)
{
    Check(sTextRange->SetLocalParaFeatures(ref_, features.GetRef()));
}

inline void ITextRange::InsertAfter(const ASUnicode* text, ai_int32 length)
{
    Check(sTextRange->InsertAfter(ref_, text, length));
}

} // namespace ATE
