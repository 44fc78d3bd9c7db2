'use strict';
const test = require('node:test');
const driver = require('./page_driver.js');
const { runInterview } = require('./interview.js');

test('a whole interview by finger taps', async () => {
  await runInterview(driver.Finger);
});
