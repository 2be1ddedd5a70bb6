#pragma once
// The help topics by context number. The program names a topic only by its
// number; the help bundle gives each topic that number as its identifier.

#include <QString>
#include <QUrl>
#include <span>

class QHelpEngineCore;

namespace larkspan::help {

namespace topic {
inline constexpr int Contents = 5;          // contents and the main menu page
inline constexpr int NetWorth = 20;
inline constexpr int Solutions = 25;
inline constexpr int LoanDebt = 30;
inline constexpr int CreditCardDebt = 40;
inline constexpr int Consolidation = 50;
inline constexpr int PayoffSchedules = 60;
inline constexpr int CompareLoans = 70;
inline constexpr int PayoffOrSave = 80;
inline constexpr int SavingsPlan = 90;
inline constexpr int Budget = 100;
inline constexpr int PayoffPlan = 110;
inline constexpr int BlankPage = 500;       // the placeholder page
inline constexpr int SampleCloseAccountLetter = 4999;
inline constexpr int Welcome = 10000;       // shown once, at the first start
} // namespace topic

// Every context number that has a topic, in ascending order.
std::span<const int> topicContexts();

// The identifier under which the bundle files the topic of `context`.
QString topicIdentifier(int context);

// The page of the topic `context`; the contents page when the bundle has no
// such topic; an empty URL when it has neither.
QUrl topicUrl(const QHelpEngineCore& engine, int context);

} // namespace larkspan::help
