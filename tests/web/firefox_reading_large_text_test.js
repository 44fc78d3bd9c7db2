// The reading view in Firefox ESR with the browser's text at 200 %.
'use strict';
require('./engine_scenarios.js').registerReadingTest('firefox', { fontSize: 32 });
