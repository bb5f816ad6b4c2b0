"""Which reward a chapter gives for three stars on every stage."""

import _campaign as campaign

COLUMNS = [("id", "int", "章节，精英加1000"), ("rewardId", "int>reward", "奖励")]

FIRST_REWARD, FIRST_ELITE_REWARD = 100, 200


def rows():
    """A normal and an elite row for each chapter."""
    for number in range(1, len(campaign.CHAPTERS) + 1):
        yield number, FIRST_REWARD + number
        yield campaign.ELITE_BASE + number, FIRST_ELITE_REWARD + number
