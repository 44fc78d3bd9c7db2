// A whole interview by taps in the reading view at one window (reading_runs.js).
'use strict';
require('./reading_runs.js').registerRun('360x740_large_text');
