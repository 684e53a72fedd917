// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questions/QuestionTable.h"

#include "questions/PercentTimes.h"
#include "questions/ConstantTerm.h"
#include "questions/OverDivisor.h"
#include "questions/FractionCoefficient.h"
#include "questions/FractionBracket.h"
#include "questions/GeneralLayout.h"

#include <QStringList>

namespace questions {

namespace {

// The table's picker and drawer of a type whose own functions take its values struct.
template <typename Values, Values (*Pick)(worksheet::RandomSource&)>
QuestionValues pickAs(worksheet::RandomSource& random)
{
    // The returned struct converts implicitly to the variant, which then holds exactly the Values
    // alternative that drawAs asks for.
    return Pick(random);
}

// Draw is a template argument, so each instantiation is a plain function whose address fits
// QuestionDrawer, with no captured state.
template <typename Values, QuestionResult (*Draw)(worksheet::Canvas&, const Values&)>
QuestionResult drawAs(worksheet::Canvas& canvas, const QuestionValues& values)
{
    // std::get throws std::bad_variant_access when the variant holds another struct, so a
    // Question's type and values must agree.
    return Draw(canvas, std::get<Values>(values));
}

}  // namespace

// Row order is part of the contract: findByType turns a type into an index, while the caption and
// handler lookups scan the rows.
const std::array<QuestionBinding, 12>& questionTable()
{
    using P = PercentTimesValues;
    using C = ConstantTermValues;
    using F = FractionValues;
    using N = FractionConstantValues;
    using D = OverDivisorValues;
    using B = BracketValues;
    // Built once, on the first call, and kept for the program's life, so the pointers the finders
    // return into it stay valid.
    static const std::array<QuestionBinding, 12> table = {{
        {"Q01", 7, &pickAs<P, pickQ01>, &drawAs<P, drawQ01Values>},
        {"Q02", 5, &pickAs<C, pickQ02>, &drawAs<C, drawQ02Values>},
        {"Q03", 6, &pickAs<C, pickQ03>, &drawAs<C, drawQ03Values>},
        {"Q04", 1, &pickAs<C, pickQ04>, &drawAs<C, drawQ04Values>},
        {"Q05", 2, &pickAs<C, pickQ05>, &drawAs<C, drawQ05Values>},
        {"Q06", 8, &pickAs<F, pickQ06>, &drawAs<F, drawQ06Values>},
        {"Q07", 3, &pickAs<N, pickQ07>, &drawAs<N, drawQ07Values>},
        {"Q08", 4, &pickAs<N, pickQ08>, &drawAs<N, drawQ08Values>},
        {"Q09", 9, &pickAs<D, pickQ09>, &drawAs<D, drawQ09Values>},
        {"Q10", 10, &pickAs<D, pickQ10>, &drawAs<D, drawQ10Values>},
        {"Q11", 11, &pickAs<B, pickQ11>, &drawAs<B, drawQ11Values>},
        {"Q12", 12, &pickAs<B, pickQ12>, &drawAs<B, drawQ12Values>},
    }};
    return table;
}

const QuestionBinding* findByType(int type)
{
    // A general question has a binding of its own, on no button and never in RANDOM's bag:
    // its caption names what the teacher pressed to type it.
    static const QuestionBinding general{"自訂", 0, nullptr, &drawAs<GeneralValues, drawGeneral>};
    // Tested before the range check because this binding lies outside the table and cannot be
    // reached by an index.
    if (type == kGeneralType)
        return &general;
    // Type 0, which a default Question has, ends here as nullptr.
    if (type < 1 || type > static_cast<int>(questionTable().size()))
        return nullptr;
    // Types count from 1 and rows from 0: type 7 reads row 6, "Q07".
    return &questionTable()[static_cast<std::size_t>(type - 1)];
}

QuestionResult drawQuestion(worksheet::Canvas& canvas, const Question& question)
{
    // An unknown type, or one without a drawer, returns an empty result and leaves the canvas
    // untouched.
    const QuestionBinding* binding = findByType(question.type);
    if (!binding || !binding->drawValues)
        return {};
    return binding->drawValues(canvas, question.values);
}

const QuestionBinding* findByCaption(const QString& caption)
{
    for (const auto& b : questionTable())
        if (caption == QLatin1String(b.caption))
            return &b;
    return nullptr;
}

// Not interchangeable with findByType: handler 7 finds "Q01", whereas type 7 finds "Q07", whose
// handler is 3. The general binding's 0 finds nothing, as only the table is searched.
const QuestionBinding* findByHandler(int handlerNumber)
{
    for (const auto& b : questionTable())
        if (b.handlerNumber == handlerNumber)
            return &b;
    return nullptr;
}

QString builtCaptions()
{
    QStringList built;
    // The picker alone decides whether a type is listed; drawValues is not consulted.
    for (const auto& b : questionTable())
        if (b.pick)
            built << QLatin1String(b.caption);
    return built.join(QStringLiteral(", "));
}

}  // namespace questions
