#pragma once

namespace corvan {

// Count, mean and sample standard deviation of a stream of values. The spread is kept as
// the sum of squared differences from the running mean, not as a sum of squares: positions
// in degrees differ only in their sixth decimal, and a sum of squares of 44.07 would lose
// that difference in rounding (and could even leave a negative variance).
class RunningStatistic {
  public:
    void add(double value);
    void reset() { *this = RunningStatistic(); }

    int count() const { return count_; }
    // 0 when there is no value.
    double mean() const { return mean_; }
    // 0 for fewer than two values.
    double deviation() const;

  private:
    int count_ = 0;
    double mean_ = 0;
    double squaredDifferences_ = 0;
};

}  // namespace corvan
