/*
 * Turns topic context numbers into help pages. A number's decimal text is the identifier the
 * bundle files the topic under, and topicUrl asks the help engine for the first document filed
 * under that identifier.
 */
#include "info/help/HelpTopics.h"

#include <QHelpEngineCore>
#include <QHelpLink>
#include <array>

namespace larkspan::help {

namespace {
constexpr std::array kContexts{
    topic::Contents,      topic::NetWorth,      topic::Solutions,    topic::LoanDebt,
    topic::CreditCardDebt, topic::Consolidation, topic::PayoffSchedules, topic::CompareLoans,
    topic::PayoffOrSave,  topic::SavingsPlan,   topic::Budget,       topic::PayoffPlan, topic::BlankPage,
    topic::SampleCloseAccountLetter, topic::Welcome,
};

QUrl firstDocument(const QHelpEngineCore& engine, int context)
{
    const QList<QHelpLink> links = engine.documentsForIdentifier(topicIdentifier(context));
    // When several documents share the identifier, the first link is taken; when none do, the
    // result is an empty, invalid URL.
    return links.isEmpty() ? QUrl() : links.first().url;
}
} // namespace

std::span<const int> topicContexts()
{
    return kContexts;
}

QString topicIdentifier(int context)
{
    return QString::number(context);
}

QUrl topicUrl(const QHelpEngineCore& engine, int context)
{
    const QUrl url = firstDocument(engine, context);
    // Example: context 70 asks for "70". With no document there it tries the contents topic, and
    // it gives an invalid URL when that is missing too.
    return url.isValid() ? url : firstDocument(engine, topic::Contents);
}

} // namespace larkspan::help
