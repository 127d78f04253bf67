#pragma once

/// How ads end by themselves. `Manual` shows the card, `Fail` fails to show, and `None` has no ad to show.
enum class AdOutcome { Manual, Grant, Skip, None, Fail };

/// Where the ad networks report from.
enum class AdThread { Main, Other };
